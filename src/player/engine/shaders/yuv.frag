// NV12 to RGB: luma from yTex, interleaved chroma from uvTex (red U, green V).
// bcs = (brightness, contrast, saturation, adjustment on), gam = (gamma, full range, 0, 0),
// mat = (Cr in R, Cb in G, Cr in G, Cb in B). The picture adjustment is compiled in only
// where ADJUST is defined: a software OpenGL (llvmpipe) runs a branch on a uniform for
// every pixel whichever way it goes, and the gamma's power is a good part of a picture's
// cost there.
uniform sampler2D yTex;
uniform sampler2D uvTex;
uniform vec4 bcs;
uniform vec4 gam;
uniform vec4 mat;

in vec2 v_uv;
out vec4 fragColor;

void main()
{
    float Y = texture(yTex, v_uv).r;
    vec2 UV = texture(uvTex, v_uv).rg;
    float y;
    float u;
    float v;
    if (gam.y > 0.5) {
        y = Y;
        u = UV.x - 0.50196081;
        v = UV.y - 0.50196081;
    } else {
        y = (Y - 0.0627451) * 1.1643835;
        u = (UV.x - 0.50196081) * 1.1383928;
        v = (UV.y - 0.50196081) * 1.1383928;
    }
#ifdef ADJUST
    bool adjust = bcs.w > 0.5;
    if (adjust) {
        y = ((y - 0.5) * bcs.y + 0.5) * bcs.x;
        u *= bcs.z;
        v *= bcs.z;
    }
#endif
    vec3 rgb = clamp(vec3(y + mat.x * v, y - mat.y * u - mat.z * v, y + mat.w * u), 0.0, 1.0);
#ifdef ADJUST
    if (adjust)
        rgb = pow(rgb, vec3(1.0 / max(gam.x, 0.1)));
#endif
    fragColor = vec4(rgb, 1.0);
}
