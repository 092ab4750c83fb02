#include "platform/desktophelp.h"

#include <QRegularExpression>

namespace platform {

namespace {

// [start, end) widened to its whole lines when it fills them: the line break after it goes too.
std::pair<qsizetype, qsizetype> Lines(const QString& html, qsizetype start, qsizetype end) {
    const bool alone = (start == 0 || html.at(start - 1) == QLatin1Char('\n')) &&
                       end < html.size() && html.at(end) == QLatin1Char('\n');
    return {start, alone ? end + 1 : end};
}

// Where the element whose start tag ends at `from` closes: the start and end of its closing
// tag, or -1 when it never does.
std::pair<qsizetype, qsizetype> CloseOf(const QString& html, const QString& tag, qsizetype from) {
    const QRegularExpression tags(QStringLiteral("<(/?)%1(?=[\\s>])[^>]*>").arg(tag));
    int depth = 1;
    for (auto it = tags.globalMatch(html, from); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        depth += m.captured(1).isEmpty() ? 1 : -1;
        if (depth == 0)
            return {m.capturedStart(), m.capturedEnd()};
    }
    return {-1, -1};
}

} // namespace

QString DesktopHelp(const QString& html) {
    static const QRegularExpression marked(
        QStringLiteral("<([a-z][a-z0-9]*)\\b[^>]*?( data-front=\"(desktop|page)\")[^>]*>"));
    QString out = html;
    qsizetype at = 0;
    for (QRegularExpressionMatch m = marked.match(out, at); m.hasMatch(); m = marked.match(out, at)) {
        const QString tag = m.captured(1);
        const qsizetype start = m.capturedStart();
        const auto [closeStart, closeEnd] = CloseOf(out, tag, m.capturedEnd());
        if (closeStart < 0)
            break; // a document cut short: the rest stays as it is
        if (m.captured(3) == QLatin1String("page")) {
            const auto [from, to] = Lines(out, start, closeEnd);
            out.remove(from, to - from);
            at = from;
        } else if ((tag == QLatin1String("div") || tag == QLatin1String("span")) &&
                   m.capturedLength(0) == tag.size() + m.capturedLength(2) + 2) {
            const auto [closeFrom, closeTo] = Lines(out, closeStart, closeEnd);
            out.remove(closeFrom, closeTo - closeFrom);
            const auto [openFrom, openTo] = Lines(out, start, m.capturedEnd());
            out.remove(openFrom, openTo - openFrom);
            at = openFrom;
        } else {
            out.remove(m.capturedStart(2), m.capturedLength(2));
            at = start + 1;
        }
    }
    return out;
}

} // namespace platform
