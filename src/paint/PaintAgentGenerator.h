#pragma once

#include "paint/PaintAgent.h"

#include <QString>

#include <memory>

class PaintParam;

// Makes the paint objects of one kind from a parameter record. One shared
// instance per kind, held by PaintAgentFactory. The kind's paint blocks of the
// older object text are read by its PaintAgentGeneratorReader.
class PaintAgentGenerator
{
public:
    virtual ~PaintAgentGenerator() = default;

    // The paint for a record of this generator's kind; a record of another
    // class throws StellarcException.
    virtual PaintAgentPtr createPaintAgent(const PaintParam &param) const = 0;
    virtual QString getKind() const = 0;

protected:
    PaintAgentGenerator() = default;
};

using PaintAgentGeneratorPtr = std::shared_ptr<PaintAgentGenerator>;
