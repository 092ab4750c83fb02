// The help documents are written once for both front ends: what one of them says about its
// own controls is marked data-front="desktop" or data-front="page" on the element holding it.
// The desktop shows a document without the page's parts, as the page's build copies it into
// the site without the desktop's (web/tools/helpfront.mjs, held to the same cases).
#pragma once

#include <QString>

namespace platform {

// `html` as the desktop shows it: every element marked data-front="page" gone (with its
// lines when it fills them), a <div> or <span> marked for the desktop and with no other
// attribute unwrapped (the lines of its tags gone too when they stand alone) and the mark
// taken off any other element marked for the desktop.
QString DesktopHelp(const QString& html);

} // namespace platform
