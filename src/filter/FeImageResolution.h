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

    // The filtered renderings the read made before its image primitives
    // were bound show those primitives' inputs instead of their elements:
    // when context's delayed objects hold an image primitive, the renderings
    // of the presentation's elements (groups included) and of the elements
    // the primitives show are dropped, to be made again when next painted.
    static void dropEarlyRenderings(ReadContext &context, const PresentationModel &presentation);

private:
    FeImageParamPtr m_primitive;
    bool m_done = false;
};
