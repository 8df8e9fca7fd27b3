#pragma once

#include "format/paints/PaintAgentGeneratorReader.h"

// Reads the texture blocks of the older object text, the image paints of
// ImagePaintAgentGenerator:
//   <Paint <type Texture <id NAME <alpha 1.0 <transform 1 0 0 1 0 0 </transform
//     <file wood.png </file <applyGrayScale/ </Paint
// The file name may be quoted or a CDATA section.
class ImagePaintAgentGeneratorReader : public PaintAgentGeneratorReader
{
public:
    ImagePaintAgentGeneratorReader() = default;

    // Reads up to "</Paint" or the end of input. The alpha, transform and
    // grey-scale tags are read and not used. The file is looked up with
    // locateFile; when it is not found, the warning "File NAME is not found
    // in specified directories." goes to the error reporter and nothing is
    // defined. A block without an identifier defines nothing either.
    PaintAgentPtr read(StringTokenizer &tokenizer, DefinitionTable &definitions) const override;

    // The absolute path of the regular file `name` names inside the current
    // document folder, else inside the program's private folder for
    // temporary files (where archives are unpacked); empty when it is in
    // neither. The name is taken relative to the folder even when it starts
    // with a separator, and a name that leads out of the private folder
    // ("..") is not looked up there: files other users can plant are never
    // picked up.
    static QString locateFile(const QString &name);
};
