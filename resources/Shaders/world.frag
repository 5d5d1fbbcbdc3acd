in vec4 vColor;
out vec4 pixel;

#ifdef TEXTURED
in vec3 vHaze;
in vec2 vUv;
uniform sampler2D picture;  // premultiplied
uniform vec4 surface;

void main() {
    vec4 texel = texture(picture, vUv);
    texel += (1.0 - texel.a) * surface.w;
    pixel = vColor * texel + vec4(vHaze * texel.a, 0);
}
#else
void main() {
    pixel = vColor;
}
#endif
