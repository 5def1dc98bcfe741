/*
 * Encodes a text as a Code 128 symbol through zint and paints it as filled rectangles.
 * PaintBarcode encodes the value again, so its caller passes the text and not the modules.
 */
#include "platform/report/internal/Barcode.h"

#include <QPainter>

#include <zint.h>

#include <memory>

namespace kq::report {

QBitArray BarcodeModules(const QString& value)
{
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = value.toUtf8();
    // Codes below ZINT_ERROR are warnings, for which zint still delivers a symbol.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())) >= ZINT_ERROR)
        return {};
    return QBitArray::fromBits(reinterpret_cast<const char*>(symbol->encoded_data[0]), symbol->width);
}

void PaintBarcode(QPainter& painter, const QRectF& rect, const QString& value)
{
    const QBitArray modules = BarcodeModules(value);
    const double module = rect.width() / double(modules.size());
    // Neighbouring dark modules become one rectangle, so no seam shows between them: 11011 gives
    // two bars, each two modules wide. Without modules the loop does not run.
    for (int start = 0, end = 0; start < modules.size(); start = end) {
        while (end < modules.size() && modules[end] == modules[start])
            ++end;
        if (modules[start])
            painter.fillRect(QRectF(rect.left() + start * module, rect.top(), (end - start) * module, rect.height()),
                             Qt::black);
    }
}

} // namespace kq::report
