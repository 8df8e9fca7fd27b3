#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QSet>
#include <QString>

class PresentationModel;
class SlideModel;

// The collecting and renaming operations of identifiers: they gather the
// identifiers a presentation uses (pages, page backgrounds, elements and the
// paints and filters of elements) and give fresh identifiers (IdGenerator) to
// what clashes when pages, elements or whole presentations are brought into a
// document. They work on the caller's set on the caller's thread; the
// presentation must not change meanwhile. Element, page and background
// identifiers are renamed in place; paints and filters are shared, so an
// element whose paint or filter must be renamed is given a copy with the new
// identifier instead.
class IdRenamer
{
public:
    IdRenamer() = delete;

    // Adds the identifiers of the element and its subtree to `ids`: a group's
    // members first, then (unless `exclusions` holds the element itself) the
    // element's own identifier and those of its fill paint, outline paint and
    // filter. Excluding a group does not exclude its members.
    static void collectElementIds(const XComponentList &exclusions, const XComponentPtr &element,
                                  QSet<QString> &ids);
    // The identifiers of every distinct page background of the deck (the
    // template's and the pages', each object once) and of their elements.
    static void collectBackgroundIds(const XComponentList &exclusions, const PresentationModel &deck,
                                     QSet<QString> &ids);
    // The backgrounds, then each page's identifier and its elements'.
    static void collectDeckIds(const XComponentList &exclusions, const PresentationModel &deck, QSet<QString> &ids);

    // Renames what of the element and its subtree `ids` already holds (a
    // group's members first) and adds every identifier to `ids`.
    static void makeIdsUnique(const XComponentPtr &element, QSet<QString> &ids);
    // As makeIdsUnique for every distinct page background of the deck and
    // its element.
    static void makeBackgroundsUnique(const PresentationModel &deck, QSet<QString> &ids);
    // Makes a page unique against the deck (null: only clashes within the
    // page are resolved): its background, its identifier, its elements.
    static void makePageUnique(const PresentationModel *deck, SlideModel &page);
    // Makes a whole incoming deck unique against the target (null: only
    // within the incoming deck).
    static void makePresentationUnique(const PresentationModel *target, PresentationModel &incoming);
    // Makes an element unique against the deck; the element's own
    // identifiers in the deck do not count, its members' do.
    static void makeElementUnique(const PresentationModel *deck, const XComponentPtr &element);
    // As makeElementUnique for each element in order with one set, so that
    // clashes among the elements are resolved as well.
    static void makeElementsUnique(const PresentationModel *deck, const XComponentList &elements);
    // Whether the identifier is used anywhere in the deck.
    static bool isIdUsed(const PresentationModel &deck, const QString &id);
};
