/*
 * Gathers the words the bench picture draws, translated and converted to UTF-8 std::strings, and
 * takes the decimal separator by passing a lone "." through the same translation of decimals as
 * whole numbers.
 */
#include "window/picturetexts.h"

#include "platform/translations.h"

pictures::BenchView::Texts BenchTexts() {
    pictures::BenchView::Texts texts;
    texts.opticAxis = platform::Translated(lab::TextName::OpticAxis).toStdString();
    texts.object = platform::Translated(lab::TextName::Object).toStdString();
    texts.unit = platform::Translated(lab::TextName::ScaleUnit).toStdString();
    texts.requiredImagePosition =
        platform::Translated(lab::TextName::RequiredImagePosition).toStdString();
    texts.decimalSeparator = platform::TranslatedDecimals(QStringLiteral(".")).toStdString();
    return texts;
}
