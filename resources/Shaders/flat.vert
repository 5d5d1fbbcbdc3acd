layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 10) in vec2 position;

uniform vec4 target;  // xy: clip units a pixel; z: clip depth

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = vec4(position * target.xy - 1.0, target.z, 1);
    vColor = vec4(color.rgb * color.a, color.a);
    vUv = uv;
}
