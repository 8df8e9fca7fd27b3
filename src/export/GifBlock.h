#pragma once

// The bytes that open and close the blocks of a GIF file.
class GifBlock
{
public:
    GifBlock() = delete;

    static constexpr int EXTENSION_INTRODUCER = 0x21;
    static constexpr int CONTROL_LABEL = 0xF9;
    static constexpr int APPLICATION_LABEL = 0xFF;
    static constexpr int COMMENT_LABEL = 0xFE;
    static constexpr int IMAGE_SEPARATOR = 0x2C;
    // The empty sub-block that ends a run of sub-blocks.
    static constexpr int TERMINATOR = 0x00;
    static constexpr int TRAILER = 0x3B;
};
