#include "cfg/scheme_texts.h"

#include <stdexcept>

namespace tw {

Bytes& SchemeTexts::Slot(int page, StyleField field) {
    if (!PageHas(page, field))
        throw std::logic_error("page " + std::to_string(page) + " has no field " +
                               std::to_string(static_cast<int>(field)));
    return texts_[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(field)];
}

const Bytes& SchemeTexts::Get(int page, StyleField field) const {
    return const_cast<SchemeTexts*>(this)->Slot(page, field);
}

void SchemeTexts::Set(int page, StyleField field, Bytes text) { Slot(page, field) = std::move(text); }

void SchemeTexts::Release() {
    for (auto& page : texts_)
        for (auto& text : page) Bytes().swap(text);
}

}  // namespace tw
