' only a comment

START:
	X = 1 ' trailing comment
	IF X THEN
	END IF
	END
