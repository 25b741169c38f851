vec3 look() { return picture(vec2(v_texCoord.x, 0.5 - abs(v_texCoord.y - 0.5))); }
