/*
 * Turns category objects of a panel into Category records; readCategory is the one place that
 * reads the fields, so a single object, a list of objects and a raw reply body all follow the same
 * rules.
 */
#include "xtreamcodes/mapping/category.h"

#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

namespace {

void readCategory(const detail::ObjectReader &reader, Category &category)
{
    category.category_id = reader.intField("category_id"_L1);
    category.category_name = reader.stringField("category_name"_L1);
    category.parent_id = reader.intField("parent_id"_L1);
}

} // namespace

Category mapCategory(const QJsonObject &object, ParseContext &context, const QString &path)
{
    // A named local, because member paths reach their parent through a pointer and it must live
    // through the whole read.
    const detail::JsonPath objectPath(path);
    Category record;
    readCategory(detail::ObjectReader(object, context, objectPath), record);
    return record;
}

QList<Category> mapCategories(const QList<QJsonObject> &objects, ParseContext &context, const QString &path)
{
    return detail::mapObjects<Category>(objects, context, detail::JsonPath(path), &readCategory);
}

QList<Category> mapCategoriesJson(const QByteArray &body, ParseContext &context, const QString &path)
{
    return detail::mapObjectListBody<Category>(body, context, path, &readCategory);
}

} // namespace xtreamcodes
