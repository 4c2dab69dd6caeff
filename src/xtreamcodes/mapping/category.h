#pragma once

#include <optional>

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

// One element of a live, movie or series category list.
struct Category {
    std::optional<int> category_id;
    std::optional<QString> category_name;
    std::optional<int> parent_id;

    bool operator==(const Category &other) const = default;
};

Category mapCategory(const QJsonObject &object, ParseContext &context, const QString &path);
// One record per object, in input order, each at path[i].
QList<Category> mapCategories(const QList<QJsonObject> &objects, ParseContext &context, const QString &path);
// The list reply `body` at `path`, decoded and mapped as expectObjectList and
// mapCategories would, without holding the whole document at once.
QList<Category> mapCategoriesJson(const QByteArray &body, ParseContext &context, const QString &path);

} // namespace xtreamcodes
