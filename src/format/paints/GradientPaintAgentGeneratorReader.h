#pragma once

#include "format/paints/PaintAgentGeneratorReader.h"
#include "paint/PaintAgentGenerator.h"

// Reads the gradient blocks of the older object text for the two gradient
// generators (LinearGradientPaintAgentGenerator,
// RadialGradientPaintAgentGenerator), whose paints it makes.
//   <Paint <type LinearGradient <id NAME <start-point 0,0 <end-point 100,0
//     <start-color rgba(0,0,0,255) </start-color <end-color 255 255 255 </end-color <reflect/ </Paint
// Stops are also given one by one, as "<stop-color" ... "</stop-color" and
// "<stop-offset" F; "<focus-point" X,Y sets the focus of a radial one.
class GradientPaintAgentGeneratorReader : public PaintAgentGeneratorReader
{
public:
    // generator: the linear or the radial gradient generator.
    explicit GradientPaintAgentGeneratorReader(std::shared_ptr<const PaintAgentGenerator> generator);

    // Reads up to "</Paint" or the end of input. Nothing is defined when the
    // offsets do not match the colours one for one or there are fewer than
    // two colours. A number that does not parse (or a colour component
    // outside 0..255) throws FormatException.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;

    // The delimiters of the gradient blocks: " \t\r\n(,)>".
    static const QString &delimiters();

private:
    std::shared_ptr<const PaintAgentGenerator> m_generator;
};
