# What a Windows till installs (filled in below).
