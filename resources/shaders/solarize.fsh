vec3 look() { return 128.0 - abs(picture() - 128.0); }
