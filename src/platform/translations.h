// The program in the user's language: its own catalogue and Qt's (for the standard buttons),
// and the help document in that language, each falling back to English.
#pragma once

#include "lab/texts.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// The folders the program's data (help documents, translations) is looked for in: beside the
// program, then the data folder at its place relative to the program's folder
// (../share/zoomlens from bin/), in an installed tree and in the build tree alike.
QStringList DataFolders();

// Installs on the application the translators for `locale`'s languages (from the user's
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG settings by default): Qt's own catalogue and the
// program's `name`_xx.qm from its translations folder. Returns the code of the language
// the program's catalogue was found for ("de"), or an empty string for English.
QString InstallTranslations(const QString& name, const QLocale& locale = QLocale::system());
// Takes the translators InstallTranslations installed off the application again.
void RemoveTranslations();

// The language codes to look for data in, most preferred first ("de_DE", "de"): those of the
// program's catalogue once one is installed, else the system's.
QStringList DataLanguages();

// A number written with a full stop ("1575.0"), with the decimal separator of the program's
// language instead: the catalogue decides (German, French and Spanish write a comma), and
// English keeps the full stop in every locale. The status line and the required image
// position show their numbers through this.
QString TranslatedDecimals(const QString& number);

// A text of the activity (lab/texts.h) in the program's language: its English words
// translated in its context by the installed catalogues, as a tr() of that context would.
QString Translated(lab::TextName name);

} // namespace platform
