// Light and fog are worked out here, once a vertex, so that a pixel costs next to nothing without a GPU.
// Positions are offsets from the eye, along the world's axes.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 jointIndices;
layout(location = 5) in vec4 jointWeights;
layout(location = 6) in vec4 row0;
layout(location = 7) in vec4 row1;
layout(location = 8) in vec4 row2;
layout(location = 9) in vec4 tint;

uniform vec4 projection[4];
uniform vec4 bend;     // xy: rates; z: where it starts; w: the eye's height
uniform vec4 fog;      // xy: the heading on the ground; z, w: where it starts and ends
uniform vec4 sunDirection, sun, skyLight, groundLight, rim, zenith, horizon;
uniform vec4 surface;  // x: lit; y: fogged; z: covers what is behind it; w: opaque
uniform vec4 uvOffset;

out vec4 vColor;       // premultiplied
#ifdef TEXTURED
out vec3 vHaze;
out vec2 vUv;
#endif

#ifdef SKINNED
uniform vec4 joints[96];

mat3x4 Joint(float index) {
    int first = int(index) * 3;
    return mat3x4(joints[first], joints[first + 1], joints[first + 2]);
}

mat3x4 Placement() {
    vec4 weights = jointWeights / dot(jointWeights, vec4(1));
    return Joint(jointIndices.x) * weights.x + Joint(jointIndices.y) * weights.y +
           Joint(jointIndices.z) * weights.z + Joint(jointIndices.w) * weights.w;
}
#else
mat3x4 Placement() {
    return mat3x4(row0, row1, row2);
}
#endif

// The same curve as the sky dome's in Graphics.cpp: what the fog swallows matches the sky behind it.
vec3 SkyColor(float height) {
    return mix(zenith.rgb, horizon.rgb, exp(-4.5 * max(height + 0.03, 0.0)));
}

void main() {
    mat3x4 placement = Placement();
    vec3 offset = vec4(position, 1) * placement;
    vec3 normal = normalize(vec4(normalAndGlow.xyz, 0) * placement);

    float depth = clamp((dot(offset.xz, fog.xy) - fog.z) / (fog.w - fog.z), 0.0, 1.0) * surface.y;
    // Where it is all but lost in fog, a thing grows out of the ground instead of popping up before the backdrop.
    offset.y -= max(offset.y + bend.w, 0.0) * smoothstep(0.85, 1.0, depth);
    float beyond = max(offset.z - bend.z, 0.0);
    offset.xy += bend.xy * beyond * beyond;
    gl_Position = mat4(projection[0], projection[1], projection[2], projection[3]) * vec4(offset, 1);

    vec3 view = normalize(offset);
    float lit = surface.x * (1.0 - normalAndGlow.w);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) +
                 sun.rgb * max(dot(normal, sunDirection.xyz), 0.0);
#ifdef SKINNED
    // Characters are never left in the shade: a warm lamp shines on them from just above the camera.
    float lamp = max(dot(normal, normalize(vec3(0, 0.45, 0) - view)), 0.0);
    light = max(light, mix(vec3(0.72, 0.62, 0.7), vec3(1.06, 1.03, 0.98), lamp));
#endif
    float grazing = 1.0 - abs(dot(normal, view));
    vec4 base = color * tint;
    vec3 shaded = base.rgb * mix(vec3(1), light, lit);
    vec3 sheen = rim.rgb * (grazing * grazing * grazing * lit * (1.0 - 0.85 * max(normal.y, 0.0)));

    float haze = smoothstep(0.0, 0.92, depth);
    float alpha = max(base.a, surface.w);
    vec3 added = mix(sheen, SkyColor(view.y) * surface.z, haze) * alpha;
    vColor = vec4(shaded * (1.0 - haze) * alpha, alpha * surface.z);
#ifdef TEXTURED
    vHaze = added;
    vUv = uv + uvOffset.xy;
#else
    vColor.rgb += added;
#endif
}
