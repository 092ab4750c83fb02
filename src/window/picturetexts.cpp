#include "window/picturetexts.h"

#include "platform/translations.h"

#include <QCoreApplication>

pictures::BenchView::Texts BenchTexts() {
    pictures::BenchView::Texts texts;
    texts.opticAxis = QCoreApplication::translate("BenchView", "Optic axis").toStdString();
    texts.object = QCoreApplication::translate("BenchView", "Object").toStdString();
    texts.unit = QCoreApplication::translate("BenchView", "(mm)").toStdString();
    texts.requiredImagePosition =
        QCoreApplication::translate("BenchView", "Required image position = ").toStdString();
    texts.decimalSeparator = platform::TranslatedDecimals(QStringLiteral(".")).toStdString();
    return texts;
}
