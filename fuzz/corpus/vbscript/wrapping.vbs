x = "a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap a very long string that has to wrap "
		If a Then
			b = 1
		End If
