#pragma once

#include "filter/FeImageParam.h"
#include "format/Delayable.h"

class PresentationModel;

// An image primitive waiting in the read's list of delayed objects for the
// end of the read, when every element it may name is known.
class FeImageResolution : public Delayable
{
public:
    explicit FeImageResolution(FeImageParamPtr primitive) : m_primitive(std::move(primitive)) {}

    const FeImageParamPtr &primitive() const { return m_primitive; }
    // Resolves the primitive the first time; later calls do nothing.
    void resolve(ReadContext &context) override;

    // Ends the read's work on its image primitives, once every delayed
    // object is resolved. Each bound primitive is bound again: filters that
    // were assigned after it was bound may close a loop that one of them
    // must hold weakly. Then the filtered renderings the read made before
    // the primitives were bound (they show the primitives' inputs instead of
    // their elements) are dropped: those of the presentation's elements,
    // groups included, and of the elements the primitives show; they are
    // made again when next painted.
    static void finishRead(ReadContext &context, const PresentationModel &presentation);

private:
    // Binds the primitives again from none, in the order the pages reach
    // them, so that a loop is held weakly where it leads back to an element
    // something else keeps (a page, or the binding that reached it first).
    static void bindAgain(const QList<FeImageParamPtr> &primitives, const PresentationModel &presentation);

    FeImageParamPtr m_primitive;
    bool m_done = false;
};
