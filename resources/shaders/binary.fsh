vec3 look() { return quickGrey(picture()) < 128.0 ? BLACK : WHITE; }
