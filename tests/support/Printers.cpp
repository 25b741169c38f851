#include "support/Printers.h"

#include <QDebug>

#include <ostream>

#define GLIMMORA_PRINT_LIKE_QDEBUG(Type)                                                                               \
    void PrintTo(const Type& value, std::ostream* stream) {                                                            \
        *stream << QDebug::toString(value).toStdString();                                                              \
    }

GLIMMORA_PRINT_LIKE_QDEBUG(QString)
GLIMMORA_PRINT_LIKE_QDEBUG(QByteArray)
GLIMMORA_PRINT_LIKE_QDEBUG(QVariant)
GLIMMORA_PRINT_LIKE_QDEBUG(QPointF)
GLIMMORA_PRINT_LIKE_QDEBUG(QSize)
GLIMMORA_PRINT_LIKE_QDEBUG(QSizeF)
GLIMMORA_PRINT_LIKE_QDEBUG(QRectF)
GLIMMORA_PRINT_LIKE_QDEBUG(QColor)
GLIMMORA_PRINT_LIKE_QDEBUG(QDateTime)
