// Texts that several windows show, translated once under one context: the captions of the map
// windows that the Window menu lists too, the trip lists' column headings (the logger viewer,
// the Library window, the map pages' summaries) and the Export buttons. A window writes
// CommonText::tr("Start") where its own tr() would give the text a translation of its own.
#pragma once

#include <QCoreApplication>

namespace kv {

struct CommonText {
  Q_DECLARE_TR_FUNCTIONS(kv::CommonText)
};

}  // namespace kv
