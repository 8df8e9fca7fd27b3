#pragma once

#include "export/Ascii85Encoder.h"

#include <QByteArray>

#include <zlib.h>

class PsOutput;

// Binary data inside a PostScript file, as the filters
// "currentfile /ASCII85Decode filter /FlateDecode filter" read it back:
// compressed by zlib, then written in ASCII base-85 lines into the output,
// ended by "~>". The data's length need not be known beforehand.
class PsDataEncoder
{
public:
    // Fast compression suits the large rasters of pages.
    explicit PsDataEncoder(PsOutput &output, int level = Z_BEST_SPEED);
    ~PsDataEncoder();
    PsDataEncoder(const PsDataEncoder &) = delete;
    PsDataEncoder &operator=(const PsDataEncoder &) = delete;

    void add(const char *data, qsizetype size);
    // Ends the compressed stream and the base-85 text; nothing may be added
    // afterwards. Called by the destructor when it was not called.
    void finish();

private:
    void deflateInto(int flush);

    PsOutput &m_output;
    Ascii85Encoder m_ascii85;
    z_stream m_stream{};
    bool m_open = false;
    bool m_finished = false;
    QByteArray m_compressed;
};
