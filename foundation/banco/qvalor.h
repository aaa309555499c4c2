#pragma once
// Qt conveniences for the database layer's values: QString, QDate and QVariant in and out.
// (A QString can be given to a field or a parameter directly: db::Value takes it as UTF-8 text.)
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace trelvanto {

inline QString ComoQString(const db::Value& v) { return QString::fromStdString(v.AsText()); }
inline QString ComoQString(const db::Field& f) { return ComoQString(f.GetValue()); }

// A DATETIME field's date (its first ten characters, "YYYY-MM-DD"); invalid when Null.
inline QDate ComoQDate(const db::Value& v) {
    return QDate::fromString(QString::fromStdString(v.AsText()).left(10), Qt::ISODate);
}
inline QDate ComoQDate(const db::Field& f) { return ComoQDate(f.GetValue()); }

// A date for a DATETIME field (Null when invalid).
inline db::Value ValorData(const QDate& d) {
    return d.isValid() ? db::Value::Date(d.year(), d.month(), d.day()) : db::Value();
}

inline QVariant ParaVariant(const db::Value& v) {
    switch (v.type()) {
    case db::Value::Type::Null: return {};
    case db::Value::Type::Integer: return QVariant::fromValue<qlonglong>(v.AsLong());
    case db::Value::Type::Double: return v.AsDouble();
    case db::Value::Type::Text: return ComoQString(v);
    }
    return {};
}

inline db::Value DeVariant(const QVariant& q) {
    if (!q.isValid() || q.isNull()) return {};
    switch (q.typeId()) {
    case QMetaType::Bool: return db::Value(q.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return db::Value(q.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return db::Value(q.toDouble());
    case QMetaType::QDate: return ValorData(q.toDate());
    default: return db::Value(q.toString());
    }
}

}  // namespace trelvanto
