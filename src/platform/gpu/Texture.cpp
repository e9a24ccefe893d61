/*
 * Builds the table by which a texture is reached by name: its identity, size and pivot are only
 * readable, while its filtering may be set. One table, made on first use, serves all textures.
 */
#include "platform/gpu/Texture.h"

#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& Texture::members() const {
    static const MemberTable table = Members<Texture>("Texture")
                                         .readOnly("id", &Texture::id)
                                         .readOnly("width", &Texture::width)
                                         .readOnly("height", &Texture::height)
                                         .readOnly("pivotX", &Texture::pivotX)
                                         .readOnly("pivotY", &Texture::pivotY)
                                         .field("filteringType", &Texture::filtering);
    return table;
}

} // namespace pelvorn
