vec3 look() { return picture(); }
