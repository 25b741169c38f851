vec3 look() { return WHITE - quickGrey(picture()); }
