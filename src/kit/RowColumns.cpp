/*
 * Makes the simplest row texts and looks, each by setting the kind and the fields that kind needs.
 */
#include "kit/RowColumns.h"

namespace vantrel {

RowText roleText(int role) {
    // The role is captured by value, so the reader can outlive this call; an invalid QVariant
    // gives an empty string.
    return [role](const QModelIndex& index) { return index.data(role).toString(); };
}

RowLook textLook(const QString& text, RowColor color) {
    RowLook look;
    look.kind = RowLook::Kind::text;
    look.name = text;
    look.color = color;
    return look;
}

RowLook symbolLook(const QString& name, RowColor color, int side) {
    RowLook look;
    look.kind = RowLook::Kind::symbol;
    look.name = name;
    look.color = color;
    look.side = side;
    return look;
}

RowLook tickLook() {
    RowLook look;
    look.kind = RowLook::Kind::tick;
    return look;
}

}  // namespace vantrel
