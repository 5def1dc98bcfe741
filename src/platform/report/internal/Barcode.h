#pragma once

#include <QBitArray>
#include <QRectF>

class QPainter;

namespace kq::report {

/// The Code 128 symbol, one bit per module; empty when the value cannot be encoded.
QBitArray BarcodeModules(const QString& value);

/// The bars, stretched over the rectangle.
void PaintBarcode(QPainter& painter, const QRectF& rect, const QString& value);

} // namespace kq::report
