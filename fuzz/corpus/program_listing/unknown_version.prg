numora-program 9
