// The in-program help viewer: shows a help document (HTML text) at its contents. It follows
// links inside the document only; it never opens outside links or other programs.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Looks for the help document `name` in the program's language (a folder named for the
// language: de/quolt.hlp), then in English, beside the program, in the installed data folder
// (../share/zoomlens beside the program's folder) and in the source tree's help folder.
// Returns the full path, or an empty string when it is nowhere.
QString FindHelpFile(const QString& name);

// Opens the viewer (or brings the open one to the front) at the document's contents.
// Returns false when the file cannot be read.
bool ShowHelpViewer(QWidget* parent, const QString& path);

} // namespace platform
