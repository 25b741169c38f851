vec3 look() { return picture(vec2(0.5 - abs(v_texCoord.x - 0.5), v_texCoord.y)); }
