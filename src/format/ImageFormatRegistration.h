#pragma once

class ElementRegistry;

// The entries of images and textures in the standard tables: the image
// elements "ximage" and "image", the texture definitions "tile" and
// "mmedia", and "depositObj", which is passed over with its content.
class ImageFormatRegistration
{
public:
    ImageFormatRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
};
