vec3 look() { return picture(vec2(1.0 - v_texCoord.x, v_texCoord.y)); }
