vec3 look() { return 255.0 - picture(); }
