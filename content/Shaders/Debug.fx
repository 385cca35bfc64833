# The debug effect: flat tinted shapes for developer overlays; the texture is ignored.
# Same inputs as Basic.fx.

@technique Technique0
@pass P0
@vertex
in vec3 inPosition;
in vec2 inTexCoord;
in mat4 WorldViewProj;
in vec4 color;
out vec4 tint;

void main()
{
    gl_Position = WorldViewProj * vec4(inPosition, 1.0);
    tint = color;
}
@fragment
in vec4 tint;

void main()
{
    fragColor = tint;
}
@end
