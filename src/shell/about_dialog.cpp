#include "shell/about_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/string_table.h"
#include "link/version.h"

namespace kv {

std::string ProgramVersionText() { return std::string("v") + KV_VERSION; }

QString BuildStampText(const QString& programPath) {
  QDateTime modified = QFileInfo(programPath).lastModified();
  if (!modified.isValid()) return QStringLiteral("1899-12-30 00:00:00");
  return modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

AboutDialog::AboutDialog(QWidget* parent, std::string* programVersion)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      programVersion_(programVersion) {
  setObjectName("AboutDialog");
  setWindowTitle(QString::fromStdString(LoadText(1006)));

  auto* panel = new QFrame(this);
  panel->setObjectName("AboutPanel");
  panel->setFrameShape(QFrame::StyledPanel);

  auto* image = new QLabel(panel);
  image->setObjectName("Banner");
  image->setFixedSize(200, 50);
  image->setPixmap(QIcon(QStringLiteral(":/icons/about_banner.svg")).pixmap(QSize(200, 50)));

  auto* name = new QLabel(QStringLiteral("KVconfig"), panel);
  name->setObjectName("NameLabel");
  QFont nameFont = name->font();
  nameFont.setPixelSize(30);
  nameFont.setBold(true);
  nameFont.setItalic(true);
  name->setFont(nameFont);

  versionLabel = new QLabel(tr("Version"), panel);
  versionLabel->setObjectName("versionLabel");

  auto* copyright = new QLabel(tr("Copyright (C) 2024 the KVconfig developers"), panel);
  copyright->setObjectName("CopyrightLabel");

  auto* licence = new QLabel(
      tr("Free software under the %1 licence; there is no warranty.").arg(kLicenceName), panel);
  licence->setObjectName("LicenceLabel");

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(versionLabel);
  text->addWidget(copyright);
  text->addWidget(licence);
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
  setFixedSize(sizeHint().expandedTo(QSize(460, 180)));
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RefreshVersion();
}

void AboutDialog::RefreshVersion() {
  *programVersion_ = ProgramVersionText();
  versionLabel->setText(QString::fromStdString(*programVersion_) + QStringLiteral(" B") +
                        BuildStampText(QCoreApplication::applicationFilePath()));
}

}  // namespace kv
