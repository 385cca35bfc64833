# The basic effect: every textured quad of the game.
#
# Each pass holds GLSL 3.30 for both stages, without a #version line. Per quad the program sets
#   in mat4 WorldViewProj  - the quad's world matrix times the camera's view-projection
#   in vec4 color          - the tint (red, green, blue, alpha)
#   uniform sampler2D texture0
# and the vertex stage gets in vec3 inPosition and in vec2 inTexCoord. The fragment stage writes
# fragColor; the alpha test and blending are applied after it. Sample texture0 with
# texture(texture0, coordinates): coordinates outside 0..1 repeat the image.

@technique Technique0
@pass P0
@vertex
in vec3 inPosition;
in vec2 inTexCoord;
in mat4 WorldViewProj;
in vec4 color;
out vec2 texCoord;
out vec4 tint;

void main()
{
    gl_Position = WorldViewProj * vec4(inPosition, 1.0);
    texCoord = inTexCoord;
    tint = color;
}
@fragment
uniform sampler2D texture0;
in vec2 texCoord;
in vec4 tint;

void main()
{
    fragColor = texture(texture0, texCoord) * tint;
}
@end
