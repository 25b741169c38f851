vec3 look() { return picture(1.0 - v_texCoord); }
