#pragma once

class ReadContext;

// Something whose content is only known once the whole document has been
// read (an element placeholder for a reference to an element defined later,
// a filter or paint to be given to elements that referred to it early).
// Handlers append such objects to the read's list of delayed objects; the
// reader resolves them after the parse, from the last to the first.
class Delayable
{
public:
    virtual ~Delayable() = default;

    // Called once the document has been parsed; may be called again, which
    // then does nothing.
    virtual void resolve(ReadContext &context) = 0;
};
