#include "shell/about_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "link/version.h"

namespace kv {

// KV_VERSION is a string macro, appended after "v".
std::string ProgramVersionText() { return std::string("v") + KV_VERSION; }

QString BuildStampText(const QString& programPath) {
  QDateTime modified = QFileInfo(programPath).lastModified();
  // A file time that cannot be read gives this fixed text instead of an empty one.
  if (!modified.isValid()) return QStringLiteral("1899-12-30 00:00:00");
  return modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

namespace {

// The build day in words of the language in use: "14 December 2026", "2026年12月14日" (the
// Chinese and Japanese order and signs are the same).
QString BuiltOnText(const QString& programPath) {
  const QDate day = QFileInfo(programPath).lastModified().date();
  // Only the English language code gets day, month-name, year order. Every other language gets the
  // year 年 month 月 day 日 form.
  if (LoadText(kTextLanguageCode) == "ENU") {
    // The English locale is set explicitly, so the month name does not follow the system's locale.
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM yyyy"));
  }
  return day.toString(QStringLiteral("yyyy年M月d日"));
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent, std::string* programVersion)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      programVersion_(programVersion) {
  setObjectName("AboutDialog");
  setWindowTitle(QString::fromStdString(LoadText(kTextAbout)));

  auto* panel = new QFrame(this);
  panel->setObjectName("AboutPanel");
  panel->setFrameShape(QFrame::StyledPanel);

  auto* image = new QLabel(panel);
  image->setObjectName("Banner");
  image->setFixedSize(200, 50);
  // The SVG is rendered at the label's own fixed size of 200 by 50.
  image->setPixmap(QIcon(QStringLiteral(":/icons/about_banner.svg")).pixmap(QSize(200, 50)));

  auto* name = new QLabel(QStringLiteral("KVconfig"), panel);
  name->setObjectName("NameLabel");
  QFont nameFont = name->font();
  nameFont.setPixelSize(30);
  nameFont.setBold(true);
  nameFont.setItalic(true);
  name->setFont(nameFont);

  // This placeholder stays until the first show, when RefreshVersion replaces it.
  versionLabel = new QLabel(tr("Version"), panel);
  versionLabel->setObjectName("versionLabel");

  auto* copyright = new QLabel(panel);
  copyright->setObjectName("CopyrightLabel");
  // The year of this run, the day of the build in the language's words, the project's address.
  copyright->setText(
      tr("Copyright (C) 2024-%1 the KVconfig developers").arg(QDate::currentDate().year()));
  // The project address is HTML-escaped before it goes into both the href and the link text. The
  // <br> makes the label rich text, and setOpenExternalLinks lets a click open the address in the
  // browser.
  const QString project = QString::fromStdString(AppSetting(kSettingProjectUrl));
  auto* details = new QLabel(panel);
  details->setObjectName("DetailsLabel");
  details->setText(tr("Built on %1").arg(BuiltOnText(QCoreApplication::applicationFilePath())) +
                   "<br>" + QStringLiteral("<a href=\"%1\">%1</a>").arg(project.toHtmlEscaped()));
  details->setOpenExternalLinks(true);

  auto* licence = new QLabel(
      tr("Free software under the %1 licence; there is no warranty.").arg(kLicenceName), panel);
  licence->setObjectName("LicenceLabel");
  // The zone boundaries built into the program are OpenStreetMap data, which asks for this.
  auto* zoneData = new QLabel(tr("Time-zone boundaries (c) OpenStreetMap contributors, under "
                                 "the Open Database License (ODbL)."),
                              panel);
  zoneData->setObjectName("ZoneDataLabel");
  zoneData->setWordWrap(true);

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(versionLabel);
  text->addWidget(copyright);
  text->addWidget(licence);
  text->addWidget(zoneData);
  text->addWidget(details);
  auto* inner = new QHBoxLayout(panel);
  inner->setContentsMargins(16, 16, 16, 16);
  inner->setSpacing(16);
  inner->addWidget(image, 0, Qt::AlignTop);
  inner->addLayout(text);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("OkButton");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // The box is at least 460 by 180, larger if its contents ask for more, and it cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(460, 180)));
}

void AboutDialog::showEvent(QShowEvent* event) {
  // The base class's handling runs first, then the version is reread on every show, the start-up
  // splash included.
  QDialog::showEvent(event);
  RefreshVersion();
}

void AboutDialog::RefreshVersion() {
  *programVersion_ = ProgramVersionText();
  // The label reads as the version text, then " B", then the build stamp.
  versionLabel->setText(QString::fromStdString(*programVersion_) + QStringLiteral(" B") +
                        BuildStampText(QCoreApplication::applicationFilePath()));
}

}  // namespace kv
