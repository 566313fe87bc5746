#include "cfg/scheme_texts.h"

#include <stdexcept>

namespace tw {
namespace {

// Position of a page's field in the table; a field the page lacks is the caller's error.
std::pair<std::size_t, std::size_t> Index(int page, StyleField field) {
    if (!PageHas(page, field))
        throw std::logic_error("page " + std::to_string(page) + " has no field " +
                               std::to_string(static_cast<int>(field)));
    return {static_cast<std::size_t>(page - 1), static_cast<std::size_t>(field)};
}

}  // namespace

const Bytes& SchemeTexts::Get(int page, StyleField field) const {
    const auto [p, f] = Index(page, field);
    return texts_[p][f];
}

void SchemeTexts::Set(int page, StyleField field, Bytes text) {
    const auto [p, f] = Index(page, field);
    texts_[p][f] = std::move(text);
}

void SchemeTexts::Release() {
    for (auto& page : texts_)
        for (auto& text : page) Bytes().swap(text);
}

}  // namespace tw
