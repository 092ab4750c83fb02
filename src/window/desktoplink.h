// A setup link on the desktop: the link the program is started with (its argument) opened in
// the window, the language that link asks for, and Edit > Copy link. The link itself is read,
// checked and written by the activity (lab/setuplink.h), as the page reads and writes it.
#pragma once

#include "lab/setuplink.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class ActivityDriver;
class QAction;
class QWidget;

class DesktopLink : public QObject {
    Q_OBJECT
public:
    // The link among the program's arguments (the first, the program itself, aside): the
    // first that starts with http://, https://, '?' or '#'. Any other argument (a file name, an
    // option) is no link and is passed over. Empty when there is none.
    static QString FromArguments(const QStringList& arguments);
    // The language to start in: the one `link` asks for when the program speaks it, else
    // `otherwise` (the user's). Nothing is saved: it holds for this run.
    static QLocale LanguageOf(const QString& link, const QLocale& otherwise = QLocale::system());
    // The code of the language the program speaks now ("de"): its catalogue's, else English.
    static QString ProgramLanguage();

    // Copy link on `copyLink`; the warnings in boxes over `window`, which owns this.
    DesktopLink(ActivityDriver& driver, QAction* copyLink, QWidget* window);

    // Opens the setup `link` holds in the activity, its page and lens system, through the same
    // checks as choosing and typing them (lab::ApplyReading). What it held that could not be
    // used is left at its start value and said once the window shows, one warning each.
    void Open(const QString& link);

    // The address a copied link starts with: that of the link the program was opened with
    // when it had one; else the setting Link/SiteAddress; else the address the program was
    // built with (ZOOMLENS_SITE_ADDRESS), where the page is published.
    QString SiteAddress() const;
    // What Copy link puts on the clipboard: the site's address, then the query and fragment
    // that open the activity's page and lens system in the program's language.
    QString CopyText() const;

protected:
    // Watches for the window being shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayProblemsWhenShown();

    ActivityDriver& driver_;
    QWidget* window_;
    QString opened_; // the address of the link the program was opened with, up to its query
    std::vector<lab::LinkProblem> problems_;
};
