If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
If a Then
b = 1
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
End If
