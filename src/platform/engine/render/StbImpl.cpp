// The one translation unit holding the stb implementations this layer uses (stb_image lives in the assets
// layer).
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#include <stb_truetype.h>
