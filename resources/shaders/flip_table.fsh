vec3 look() { return picture(vec2(v_texCoord.x, 1.0 - v_texCoord.y)); }
