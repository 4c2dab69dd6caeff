// One triangle that covers the viewport; no vertex inputs. The picture's first row is
// shown at the top.
out vec2 v_uv;

void main()
{
    vec2 p = vec2(float((gl_VertexID * 2) & 2), float(gl_VertexID & 2));
    v_uv = vec2(p.x, 1.0 - p.y);
    gl_Position = vec4(2.0 * p.x - 1.0, 2.0 * p.y - 1.0, 0.0, 1.0);
}
