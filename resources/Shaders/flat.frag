in vec4 vColor;
out vec4 pixel;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D picture;  // premultiplied

void main() {
    pixel = vColor * texture(picture, vUv);
}
#else
void main() {
    pixel = vColor;
}
#endif
