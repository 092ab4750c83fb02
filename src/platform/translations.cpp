/*
 * Loads Qt's and the program's catalogues into application-wide translators and looks texts up
 * through them. Installing fills a shared list and a language code, which removal empties and
 * DataLanguages reads. The application object must exist first, since the folders are built from
 * its path.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform {

namespace {

// Owns the translators, because installTranslator takes no ownership and the application keeps
// using them.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& InstalledLanguage() {
    static QString language;
    return language;
}

} // namespace

QStringList DataFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {
        programDir,
        QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZOOMLENS_DATA_FROM_BIN)),
    };
}

QString InstallTranslations(const QString& name, const QLocale& locale) {
    // Clearing first keeps a second call from stacking catalogues or returning the old language
    // when nothing loads.
    RemoveTranslations();
    auto qt = std::make_unique<QTranslator>();
    // If Qt's catalogue doesn't load, its translator is dropped and the program's own is still
    // tried.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Installed().push_back(std::move(qt));
    }
    QStringList folders;
    for (const QString& folder : DataFolders()) {
        folders << folder + QStringLiteral("/translations");
    }
    for (const QString& folder : folders) {
        auto own = std::make_unique<QTranslator>();
        // The first folder with a match wins; being installed after Qt's, this catalogue is
        // searched before it.
        if (own->load(locale, name, QStringLiteral("_"), folder)) {
            // Keeps only the part before the underscore, so "de_DE" gives "de".
            InstalledLanguage() = own->language().section(QLatin1Char('_'), 0, 0);
            QCoreApplication::installTranslator(own.get());
            Installed().push_back(std::move(own));
            break;
        }
    }
    return InstalledLanguage();
}

void RemoveTranslations() {
    for (const auto& translator : Installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    Installed().clear();
    InstalledLanguage().clear();
}

QStringList DataLanguages() {
    // Only a language the program speaks: an English program shows the English help even
    // when the desktop asks for a language it has no catalogue for.
    if (InstalledLanguage().isEmpty()) {
        return {};
    }
    return {InstalledLanguage()};
}

QString TranslatedDecimals(const QString& number) {
    // The translator writes the separator their language's pupils write; without a
    // catalogue the text is the full stop itself.
    const QString separator = QCoreApplication::translate(
        "platform::Numbers", ".",
        "decimal separator in the status line and the required image position");
    QString text = number;
    // With a comma as separator, "1575.0" becomes "1575,0".
    return separator == QStringLiteral(".") ? text : text.replace(QLatin1Char('.'), separator);
}

QString Translated(lab::TextName name) {
    const lab::ShownText& text = lab::TextOf(name);
    return QCoreApplication::translate(text.context, text.source);
}

} // namespace platform
