#pragma once
// The help frame's text, this program's guide to itself, with CR LF line
// breaks as the text box keeps them.
#include <QString>

namespace panel {
const QString& HelpText();
}
